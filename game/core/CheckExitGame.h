#pragma once
// Opens the exit dialog when the back key goes down, except on the loading scene and while a
// more-games page or an exit dialog is open.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CheckExitGame : public engine::MonoBehaviour {
    ENGINE_OBJECT(CheckExitGame, engine::MonoBehaviour)
  public:
    bool showAdaBeforeDialog = true;
    // The dialog's template.
    engine::Ref<engine::GameObject> exitGamePrefab;
    // The open dialog.
    engine::Ref<engine::GameObject> exitGameInstance;

    static void Reflect(engine::TypeBuilder<CheckExitGame>& t);

  protected:
    void Update() override;
};

}  // namespace game
