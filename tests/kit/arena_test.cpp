// A game with several arenas reads which one it is in from the room's name.
#include "kit/arena.h"

#include <gtest/gtest.h>

namespace {

TEST(ArenaNumber, TheVariantOfAGameRoomAndOneForEveryOtherRoom) {
    struct Case {
        const char* room;
        int arena;
    };
    for (const Case c :
         {Case{"room_juego13", 1}, Case{"room_juego13_2", 2}, Case{"room_juego25_6", 6},
          Case{"room_juego34_7", 7}, Case{"room_juego1", 1}, Case{"room_juego13_", 1},
          Case{"room_juego13_x", 1}, Case{"room_juego13_1", 1}, Case{"room_vars_manitas", 1},
          Case{"room0_ozz", 1}, Case{"", 1}}) {
        EXPECT_EQ(kit::arena_number(c.room), c.arena) << c.room;
    }
}

}  // namespace
