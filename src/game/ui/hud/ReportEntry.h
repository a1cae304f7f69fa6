#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace engine {
class Image;
class Label;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

/// One row of the final report: what it is about, and the outcome as a picture or in figures.
class ReportEntry final : public Component {
public:
    static void Describe(Schema<ReportEntry>& schema);

    void Set(std::string_view txtDesc, Asset<Texture> sprResult);
    void Set(std::string_view txtDesc, std::string_view txtResult);

private:
    Ref<Label> desc;
    Ref<Label> result;
    Ref<Image> resultImage;
};

}  // namespace com::brantov::vorlune
