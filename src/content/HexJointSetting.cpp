/*
 * Turns a joint setting into a component: AddTo adds a handler without first looking for one
 * already on the object.
 */
#include "content/HexJointSetting.h"

#include "board/HexJointHandler.h"
#include "engine/GameObject.h"

namespace quillmere {

HexJointHandler& HexJointSetting::AddTo(engine::GameObject& object) const {
    HexJointHandler& handler = object.AddComponent<HexJointHandler>();
    handler.hexJointDatabases = databases;
    handler.jointables = jointables;
    handler.jointsAutomaticallyOnPlacement = automatic;
    return handler;
}

} // namespace quillmere
