/*
 * Registers the template enumerations with reflection as pairs of name and number. The numbers are
 * repeated here by hand, so a value changed or added in the header has to be changed here as well.
 */
#include "game/Template/TemplateEnums.h"

#include "engine/core/Reflect.h"

// Names and numbers must match the header, apart from the last pair, where the string NULL stands
// for NULL_ at 16. Numbers do not carry over between enumerations: Wall is 10 here but 1 in
// DrawingRoomComponentType. Spellings differ too, with Aquariam here and Aquarium there, so
// neither a number nor a name can be passed from one to the other unchecked.
ENGINE_REGISTER_ENUM(LevelObjects, {{"Cabinet", 0},
                                    {"Sink", 1},
                                    {"Stove", 2},
                                    {"Fridge", 3},
                                    {"Aquariam", 4},
                                    {"Chandlelier", 5},
                                    {"Window", 6},
                                    {"Sofa", 7},
                                    {"Rug", 8},
                                    {"Clock", 9},
                                    {"Wall", 10},
                                    {"ToiletSeat", 11},
                                    {"BathroomWall", 12},
                                    {"ShowerArea", 13},
                                    {"BathroomSink", 14},
                                    {"Mirror", 15},
                                    {"NULL", 16}})
ENGINE_REGISTER_ENUM(MiniGameColor, {{"red", 0}, {"green", 1}, {"blue", 2}, {"yellow", 3}})
ENGINE_REGISTER_ENUM(RoomType, {{"DrawingRoom", 0}, {"Kitchen", 1}, {"Bathroom", 2}})
ENGINE_REGISTER_ENUM(DrawingRoomComponentType, {{"Chandeleir", 0},
                                                {"Wall", 1},
                                                {"Window", 2},
                                                {"Sofa", 3},
                                                {"Rug", 4},
                                                {"Aquarium", 5},
                                                {"Clock", 6}})
