/*
 * Publishes an animator reference, a delay and the paper animation steps, which have empty bodies.
 * Neither Start nor CallPaperFly leads on to AnimatePaperFly, so triggerDelay has no effect on
 * when something happens and the steps need no order.
 */
#include "game/Template/PaperFlyInOut.h"

void PaperFlyInOut::PaperInAndWinSound() {}
void PaperFlyInOut::PaperFall() {}
void PaperFlyInOut::PaperFlyOut() {}
void PaperFlyInOut::CallPaperFly() {}
void PaperFlyInOut::AnimatePaperFly() {}
void PaperFlyInOut::Start() {}

void PaperFlyInOut::Reflect(engine::TypeInfo<PaperFlyInOut>& t) {
    t.Base<engine::Component>();
    t.Field("animator", &PaperFlyInOut::animator);
    t.Field("triggerDelay", &PaperFlyInOut::triggerDelay);
    t.Method("PaperInAndWinSound", &PaperFlyInOut::PaperInAndWinSound);
    t.Method("PaperFall", &PaperFlyInOut::PaperFall);
    t.Method("PaperFlyOut", &PaperFlyInOut::PaperFlyOut);
    t.Method("CallPaperFly", &PaperFlyInOut::CallPaperFly);
    t.Method("AnimatePaperFly", &PaperFlyInOut::AnimatePaperFly);
}

ENGINE_REGISTER_TYPE(PaperFlyInOut, "PaperFlyInOut")
