#pragma once

namespace com::brantov::vorlune {

/// Something that the thermal camera can read.
class IHeatObject {
public:
    virtual ~IHeatObject() = default;

    /// From 0, cold, to 1.
    virtual float Heat() const = 0;
};

}  // namespace com::brantov::vorlune
