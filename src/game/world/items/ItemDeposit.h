#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class Item;

/// The hidden holder of items that are out of play. It stays active until its first frame, so that the items that
/// start below it are created and missions can find them.
class ItemDeposit final : public Component, public Singleton<ItemDeposit> {
public:
    static void Hide(Item& item);

private:
    void OnStart() override;
};

}  // namespace com::brantov::vorlune
