/*
 * Registers the dialogue reference and two state flags; the handlers are empty, so neither flag
 * changes from this code.
 */
#include "game/Template/InternetConnectivityCheck.h"

// Returns a value-initialised Routine from a plain function, so no check is made.
engine::Routine InternetConnectivityCheck::CheckForConnectivity() { return {}; }
void InternetConnectivityCheck::OnClickOKtoCheckConnection() {}
void InternetConnectivityCheck::Awake() {}
void InternetConnectivityCheck::Start() {}

void InternetConnectivityCheck::Reflect(engine::TypeInfo<InternetConnectivityCheck>& t) {
    t.Base<engine::Component>();
    t.Field("NoNetworkDialogue", &InternetConnectivityCheck::NoNetworkDialogue);
    // Spelled exactly as the member is; lookups by name must use this spelling.
    t.Field("isNoNetwrokDialogueOpen", &InternetConnectivityCheck::isNoNetwrokDialogueOpen);
    t.Field("hasPausedGame", &InternetConnectivityCheck::hasPausedGame);
    t.Method("OnClickOKtoCheckConnection", &InternetConnectivityCheck::OnClickOKtoCheckConnection);
}

ENGINE_REGISTER_TYPE(InternetConnectivityCheck, "InternetConnectivityCheck")
