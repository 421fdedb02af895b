/*
 * Holds a service's completion callback and fires it at most once per Init, since InitComplete
 * empties the member before the call.
 */
#include "framework/services/BaseService.h"

namespace tamsel {

void BaseService::Init(Callback callbackComplete) {
    _callbackComplete = std::move(callbackComplete);
    if (_immediateComplete) InitComplete(true);
}

void BaseService::InitComplete(bool success) {
    auto callback = std::move(_callbackComplete);
    _callbackComplete = nullptr;
    if (callback) callback(this, success);
    _isComplete = success;
    OnInitComplete.Raise();
}

}  // namespace tamsel
