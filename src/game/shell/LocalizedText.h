#pragma once

#include <string>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Takes the text of its object's Label for a key, and shows that key's text instead.
class LocalizedText final : public Component {
public:
    static void Describe(Schema<LocalizedText>& schema);

    /// For a label that has been given another key.
    void UpdateLoca();
    /// The key that it last looked up.
    const std::string& LocaId() const { return locaId; }

private:
    void OnStart() override { UpdateLoca(); }

    std::string locaId;
};

}  // namespace com::brantov::vorlune
