/*
 * Publishes a component's icon list and current item, and registers the LevelItem enum as name and
 * number pairs that match the header's values 0 to 8.
 */
#include "game/Template/SelectedIconHandler.h"

void SelectedIconHandler::EnableRespectiveSelectedIcon() {}
void SelectedIconHandler::OnEnable() {}

void SelectedIconHandler::Reflect(engine::TypeInfo<SelectedIconHandler>& t) {
    t.Base<engine::Component>();
    t.Field("SelectedIcons", &SelectedIconHandler::SelectedIcons);
    // The header's currentItem{} starts at value 0, which the enum table below names Cabinet.
    t.Field("currentItem", &SelectedIconHandler::currentItem);
    t.Method("EnableRespectiveSelectedIcon", &SelectedIconHandler::EnableRespectiveSelectedIcon);
}

ENGINE_REGISTER_TYPE(SelectedIconHandler, "SelectedIconHandler")
ENGINE_REGISTER_ENUM(SelectedIconHandler::LevelItem, {{"Cabinet", 0}, {"Sink", 1}, {"Stove", 2}, {"Fridge", 3}, {"Mirror", 4}, {"ToiletSeat", 5}, {"BathroomSink", 6}, {"ShowerArea", 7}, {"Wall", 8}})
