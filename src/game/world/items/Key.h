#pragma once

#include <vector>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class Interaction;

/// Sits on a key item and names the locks that it fits, so that the pair is written once and a wrong name is refused
/// at load like any reference. A lock may stand in another scene of the level: the incident's key opens the site's
/// door. The locks' ordinary way then wants this item; their forcible ways stay as they are. A lock that wants another
/// item already is refused.
class Key final : public Component {
public:
    static void Describe(Schema<Key>& schema);

private:
    void OnValidate() override;
    void OnLinked() override;

    std::vector<Link<Interaction>> locks;
};

}  // namespace com::brantov::vorlune
