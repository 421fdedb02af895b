/*
 * Connects a text to one resource of the service. Enabling subscribes and then refreshes, which
 * also catches up on changes made while disabled; disabling unsubscribes. Amounts reach the text
 * through Refresh and SetValue.
 */
#include "framework/ui/ResourceValueText.h"

#include "engine/core/scene/GameObject.h"

#include "framework/ui/ValueFormat.h"

namespace tamsel {

void ResourceValueText::Awake() {
    InjectService::BindFields(this);
    _txt = GetComponent<UniversalText>();
}

void ResourceValueText::OnEnable() {
    Subscribe();
    Refresh();
}

void ResourceValueText::OnDisable() {
    _subscription.Unsubscribe();
}

void ResourceValueText::Subscribe() {
    ResourcesService* service = _resourcesService.Get();
    // OnEnable and Init can both get here, so a live subscription is kept rather than doubled.
    if (!service || _subscription.Valid()) return;
    _subscription = service->OnUserUpdate.Subscribe(
        this, [this](const std::string& id, double value, engine::Transform* from) {
            OnUserUpdate(id, value, from);
        });
}

void ResourceValueText::Init(const std::string& resourceId) {
    InjectService::BindFields(this);
    // A service that arrived after enabling is followed from now on.
    if (IsActiveAndEnabled()) Subscribe();
    _resourceId = resourceId;
    Refresh();
}

void ResourceValueText::Refresh() {
    if (ResourcesService* service = _resourcesService.Get())
        SetValue(service->GetResourceValue(_resourceId, 0));
}

void ResourceValueText::SetValue(double value) {
    // Looked up again when missing, so SetValue also works if called before Awake has found the
    // text.
    if (!_txt) _txt = GetComponent<UniversalText>();
    UniversalText* txt = _txt.Get();
    if (!txt) return;
    txt->SetValue(_format.empty() ? ValueFormat::Number(value) : ValueFormat::Format(_format, value));
}

void ResourceValueText::OnUserUpdate(const std::string& id, double, engine::Transform*) {
    // The event's value is ignored and the amount is read from the service again. Turning
    // `_updateFromEvent` off stops only this path; direct calls to Refresh still update the text.
    if (_updateFromEvent && id == _resourceId) Refresh();
}

}  // namespace tamsel
