/*
 * Scrapes one splash at a time. Touching a splash tagged "Stain" locks the tool with isWorking,
 * starts the splash's animation on the scraper and hands over to a routine that waits for it to
 * end. The routine then clears the splash, reports progress and either returns the tool, which
 * lifts the lock, or disables it after the last splash.
 */
#include "game/Wall/PaintScrapper_Wall.h"

#include "game/Wall/PaintSplash_Wall.h"

// References set in the scene win; otherwise the components are looked up on this object, and a
// missing audio source is created with playOnAwake off.
void PaintScrapper_Wall::Start() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (!_audioSource) {
        _audioSource = GetComponent<engine::AudioSource>();
        if (!_audioSource) {
            auto& source = gameObject().AddComponent<engine::AudioSource>();
            source.playOnAwake = false;
            _audioSource = source;
        }
    }
}

void PaintScrapper_Wall::SetAsSpreader() {
    isSpreading = true;
    if (_animator) _animator->SetBool("isSpreading", true);
}

void PaintScrapper_Wall::ResetTool(std::function<void()> onReset) {
    // The scraper stays draggable while it works: a release during the
    // return restarts it, which must not lose the unlock.
    if (onReset) pendingUnlock = std::move(onReset);
    if (!pendingUnlock) {
        Tool::ResetTool(nullptr);
        return;
    }
    Tool::ResetTool([this] {
        // Taken out of the member before it runs, so an unlock that itself calls ResetTool can
        // leave a new one waiting. The explicit nullptr is needed because a moved-from
        // std::function has an unspecified value.
        auto unlock = std::move(pendingUnlock);
        pendingUnlock = nullptr;
        if (unlock) unlock();
    });
}

void PaintScrapper_Wall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isWorking || isBusy || !other.CompareTag("Stain")) return;
    PaintSplash_Wall* splash = other.GetComponent<PaintSplash_Wall>();
    if (!splash) return;
    isWorking = true;
    // Counted at the touch, not at the end of the scrape, so the routine's comparison already
    // includes the current splash.
    ++plasted;
    if (_animator) {
        _animator->runtimeAnimatorController = splash->animatorController;
        _animator->SetEnabled(true);
        // Restarts the state at time 0, so the scrape plays from its first frame.
        if (_animator->hasController()) _animator->Play(_animator->currentStateName(), 0, 0.0f);
    }
    if (splash->highlightAnimator) splash->highlightAnimator->SetBool("isActive", false);
    if (_audioClip && _audioSource) _audioSource->PlayOneShot(_audioClip);
    StartRoutine(ScrapeSplash(splash));
}

// Takes a Ref because the splash may be destroyed during the wait; it is tested again afterwards,
// and progress is reported either way.
engine::Routine PaintScrapper_Wall::ScrapeSplash(engine::Ref<PaintSplash_Wall> splash) {
    co_await engine::WaitSeconds{splash ? splash->AnimationTime : 0.0f};
    if (splash) {
        // With its collider off, the splash cannot trigger another scrape.
        if (splash->_collider) splash->_collider->SetEnabled(false);
        if (splash->mask) engine::Destroy(splash->mask->gameObject());
    }
    if (_animator) _animator->SetEnabled(false);
    OnProgress.Invoke();
    // With totalPlaster 3, the first two splashes send the tool back and unlock it through the
    // callback; the third disables it with isWorking still true.
    if (plasted < totalPlaster) {
        ResetTool([this] { isWorking = false; });
        co_return;
    }
    Disable();
}

void PaintScrapper_Wall::Reflect(engine::TypeInfo<PaintScrapper_Wall>& t) {
    t.Base<Tool>();
    t.Field("_animator", &PaintScrapper_Wall::_animator);
    t.Field("scrapPaint", &PaintScrapper_Wall::scrapPaint);
    t.Field("_audioClip", &PaintScrapper_Wall::_audioClip);
    t.Field("moveSpeed", &PaintScrapper_Wall::moveSpeed);
    t.Field("isSpreading", &PaintScrapper_Wall::isSpreading);
    t.Field("_audioSource", &PaintScrapper_Wall::_audioSource);
    t.Field("isWorking", &PaintScrapper_Wall::isWorking);
    t.Field("totalPlaster", &PaintScrapper_Wall::totalPlaster);
    t.Field("plasted", &PaintScrapper_Wall::plasted);
    t.Method("SetAsSpreader", &PaintScrapper_Wall::SetAsSpreader);
}

ENGINE_REGISTER_TYPE(PaintScrapper_Wall, "PaintScrapper_Wall")
