#pragma once

// Enumerations shared by the template components.

// The room objects of the template levels. NULL is a macro in C++, so the
// last value carries a trailing underscore; scene data names it "NULL".
enum class LevelObjects {
    Cabinet = 0,
    Sink = 1,
    Stove = 2,
    Fridge = 3,
    Aquariam = 4,
    Chandlelier = 5,
    Window = 6,
    Sofa = 7,
    Rug = 8,
    Clock = 9,
    Wall = 10,
    ToiletSeat = 11,
    BathroomWall = 12,
    ShowerArea = 13,
    BathroomSink = 14,
    Mirror = 15,
    NULL_ = 16,
};

// Wire colours of the chandelier mini game.
enum class MiniGameColor { red = 0, green = 1, blue = 2, yellow = 3 };

enum class RoomType { DrawingRoom = 0, Kitchen = 1, Bathroom = 2 };

enum class DrawingRoomComponentType { Chandeleir = 0, Wall = 1, Window = 2, Sofa = 3, Rug = 4, Aquarium = 5, Clock = 6 };
