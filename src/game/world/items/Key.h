#pragma once

#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class Interaction;

/// Sits on a key item and names the locks that it fits, so that the pair is written once and a wrong name is refused
/// at load like any reference. Their ordinary way then wants this item; its forcible ways stay as they are.
class Key final : public Component {
public:
    static void Describe(Schema<Key>& schema);

private:
    void OnBuild() override;

    std::vector<Ref<Interaction>> locks;
};

}  // namespace com::brantov::vorlune
