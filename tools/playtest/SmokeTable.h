#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "Session.h"

namespace com::brantov::vorlune::playtest {

/// Writes the smoke and heat of chosen rooms as a table, a row every so many seconds of a session and a column for
/// each value, to be read or plotted. A level's rooms begin a new block with its own header.
class SmokeTable {
public:
    /// "all" stands for every room of the level.
    SmokeTable(std::vector<std::string> rooms, float interval, std::FILE* out);

    /// After each frame.
    void Sample(const Session& session);
    /// The rooms asked for that no level has had.
    std::vector<std::string> Unseen() const;

private:
    std::vector<std::string> rooms;
    float interval;
    std::FILE* out;
    std::vector<std::string> columns;
    std::vector<std::string> seen;
    float nextRow = 0;
};

}  // namespace com::brantov::vorlune::playtest
