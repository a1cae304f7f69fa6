/*
 * Fills a report row with either a picture or a text, hiding the part for the other kind. Neither
 * overload switches its own part on again, so a row that is set twice has to keep to one kind.
 */
#include "game/ui/hud/ReportEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(ReportEntry);

void ReportEntry::Describe(Schema<ReportEntry>& schema) {
    schema.Field("desc", &ReportEntry::desc).Required();
    schema.Field("result", &ReportEntry::result).Required();
    schema.Field("resultImage", &ReportEntry::resultImage).Required();
}

void ReportEntry::Set(std::string_view txtDesc, Asset<Texture> sprResult) {
    desc->SetText(txtDesc);
    resultImage->SetPicture(std::move(sprResult));
    result->Object().SetActive(false);
}

void ReportEntry::Set(std::string_view txtDesc, std::string_view txtResult) {
    desc->SetText(txtDesc);
    result->SetText(txtResult);
    resultImage->Object().SetActive(false);
}

}  // namespace com::brantov::vorlune
