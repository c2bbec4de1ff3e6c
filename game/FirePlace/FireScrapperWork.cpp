/*
 * Drives a scraper that clears a list of spots, one press for each. OnDrag moves the tool and
 * starts CleanFungus on the first spot within reach; the routine drops the drag and sets
 * isScraping, which shuts out presses and drags while it works. Each spot leaves fungusList as its
 * scrape begins, and once the list is empty the tool flies to posOut and OnComp is raised.
 */
#include "game/FirePlace/FireScrapperWork.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Core/OutlineIndicator.h"
#include "game/GameCore/MyVibrator.h"
#include "game/GameCore/SoundManager.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

void FireScrapperWork::Start() {
    cam = engine::Camera::main();
    cleanedCount = 0;
    isCompleted = false;
    // Fixed here because fungusList shrinks as spots are cleaned, while the bar needs the full
    // number: the first of four spots gives 0.25.
    totalFungus = static_cast<int>(fungusList.size());
    if (processUI) {
        processUI->UpdateProgress(0);
        processUI->gameObject().SetActive(true);
    }
    if (scrapper && posIn) engine::tween::Move(*scrapper, posIn->position(), 0.6f).SetEase(Ease::OutBack);
    for (auto& spot : fungusList)
        if (spot)
            if (auto* outline = spot->GetComponent<OutlineIndicator>()) outline->JoinGame();
    if (dragHint) dragHint->SetActive(true);
}

void FireScrapperWork::OnPointerDown(engine::PointerEventData& e) {
    if (isCompleted || isScraping || !scrapper || !cam) return;
    isDragging = true;
    const Vector3 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    const Vector3 s = scrapper->position();
    offset = {s.x - p.x, s.y - p.y};
    // Starts from the tool's present position, so the first velocity is not measured from where an
    // earlier drag ended.
    lastPos = {s.x, s.y};
    if (dragHint) dragHint->SetActive(false);
}

void FireScrapperWork::OnDrag(engine::PointerEventData& e) {
    if (!isDragging || isScraping || !scrapper || isCompleted || !cam) return;
    const Vector3 w = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    const Vector2 p = Vector2{w.x, w.y} + offset;
    scrapper->SetPosition({p.x, p.y, 0});
    const float dt = engine::Time::deltaTime();
    // A zero frame time would divide by zero; the previous velocity is kept instead.
    if (dt > 0) velocity = (p - lastPos) / dt;
    lastPos = p;
    // Leans against the motion: 30 units per second to the right gives -6 degrees, and from 50
    // upwards the default limit holds it at -10.
    const float tilt = engine::Mathf::Clamp(-0.2f * velocity.x, -swingAmount, swingAmount);
    scrapper->SetRotation(
        engine::Quaternion::Lerp(scrapper->rotation(), engine::Quaternion::Euler(0, 0, tilt), dt * swingSmooth));

    for (auto& spot : fungusList) {
        if (!spot || !spot->gameObject().activeInHierarchy()) continue;
        const Vector3 at = spot->transform().position();
        if (Vector2::Distance(p, {at.x, at.y}) <= cleanDistance) {
            // The routine erases from fungusList before its first wait, so the loop has to end
            // right after this call; going on could use invalid iterators.
            StartRoutine(CleanFungus(spot));
            break;
        }
    }
}

void FireScrapperWork::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    if (scrapper) engine::tween::Rotate(*scrapper, {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad);
}

// The spot is taken by value because the erase below removes the list element that the caller's
// reference points to.
engine::Routine FireScrapperWork::CleanFungus(engine::Ref<engine::SpriteRenderer> fungus) {
    if (isScraping || !fungus) co_return;
    isDragging = false;
    isScraping = true;
    if (scrapperSound && SoundManager::instance) SoundManager::instance->PlaySFX(scrapperSound);
    ++cleanedCount;
    if (processUI && totalFungus > 0)
        processUI->UpdateProgress(static_cast<float>(cleanedCount) / static_cast<float>(totalFungus));
    const auto listed = std::find(fungusList.begin(), fungusList.end(), fungus);
    if (listed != fungusList.end()) fungusList.erase(listed);
    fungus->sortingOrder = 51;
    const Vector3 at = fungus->transform().position();
    // For a spot at y 2 the tool first goes to 1.2, then scrapes up to 2.
    engine::tween::Handle under = engine::tween::Move(*scrapper, at - Vector3{0, 0.8f, 0}, 0.35f).SetEase(Ease::OutQuad);
    co_await under.Completion();

    // The upward scrape runs on while the pieces drop.
    engine::tween::Move(*scrapper, at, 0.4f).SetDelay(0.15f).SetEase(Ease::InQuad);
    // Equal to the delay of the upward move, so the pieces start to drop just as the tool starts
    // to rise.
    co_await engine::WaitSeconds{0.15f};

    // The spot is tested again after the waits, since it may have gone in the meantime.
    const int pieces = fungus ? fungus->transform().childCount() : 0;
    if (pieces > 0) {
        for (int c = 0; c < pieces; ++c) {
            engine::Transform& piece = *fungus->transform().GetChild(c);
            engine::tween::Move(piece, piece.position() - Vector3{0, 0.2f, 0}, boneMoveTime)
                .SetDelay(delayBetweenBones * static_cast<float>(c))
                .SetEase(Ease::InQuad);
        }
        // Lasts until the final piece is down: with five pieces at the defaults, the last starts
        // at 0.2 s and lands at 0.6 s, and the wait is 0.65 s.
        co_await engine::WaitSeconds{boneMoveTime + delayBetweenBones * static_cast<float>(pieces)};
    }

    // As a child of the tool, the spot travels with it from here on.
    if (fungus) fungus->transform().SetParent(scrapper.get(), true);
    if (MyVibrator::instance) MyVibrator::instance->Vibrate(VibrationType::vibType::success, false);

    if (fungusList.empty()) {
        isCompleted = true;
        if (processUI) processUI->SetComplete();
        if (posOut) {
            engine::Ref<FireScrapperWork> self = this;
            engine::tween::Move(*scrapper, posOut->position(), 0.6f)
                .SetDelay(0.2f)
                .SetEase(Ease::InBack)
                .OnComplete([self] {
                    if (self) self->OnComp.Invoke();
                });
        }
    } else {
        isScraping = false;
        if (posIn) engine::tween::Move(*scrapper, posIn->position(), 0.3f);
    }
}

// Registers the settings but not the running state, such as cleanedCount, isScraping and the drag
// vectors.
void FireScrapperWork::Reflect(engine::TypeInfo<FireScrapperWork>& t) {
    t.Base<engine::Component>();
    t.Field("scrapper", &FireScrapperWork::scrapper);
    t.Field("posIn", &FireScrapperWork::posIn);
    t.Field("posOut", &FireScrapperWork::posOut);
    t.Field("fungusList", &FireScrapperWork::fungusList);
    t.Field("scrapperSound", &FireScrapperWork::scrapperSound);
    t.Field("OnComp", &FireScrapperWork::OnComp);
    t.Field("dragHint", &FireScrapperWork::dragHint);
    t.Field("cleanDistance", &FireScrapperWork::cleanDistance);
    t.Field("boneMoveTime", &FireScrapperWork::boneMoveTime);
    t.Field("delayBetweenBones", &FireScrapperWork::delayBetweenBones);
    t.Field("toolScrapeY", &FireScrapperWork::toolScrapeY);
    t.Field("swingAmount", &FireScrapperWork::swingAmount);
    t.Field("swingSmooth", &FireScrapperWork::swingSmooth);
    t.Field("processUI", &FireScrapperWork::processUI);
}

ENGINE_REGISTER_TYPE(FireScrapperWork, "FireScrapperWork")
