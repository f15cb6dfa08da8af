#include <gtest/gtest.h>

#include "engine/io/file_io.h"
#include "engine/platform/system.h"
#include "support/temp_dir.h"

TEST(System, DeviceIdComesFromTheMachineIdTrimmed) {
    test::TempDir dir;
    ASSERT_TRUE(eng::write_file_atomic(dir / "machine-id", "  4f2a9c\n"));
    eng::System system(dir / "data", dir / "machine-id");
    EXPECT_EQ(system.device_unique_id(), "4f2a9c");
}

TEST(System, WithoutAMachineIdARandomIdIsKeptInTheDataFolder) {
    test::TempDir dir;
    ASSERT_TRUE(eng::write_file_atomic(dir / "machine-id", " \n"));
    std::string first;
    {
        eng::System system(dir / "data", dir / "absent");
        first = system.device_unique_id();
    }
    EXPECT_EQ(first.size(), 32u);
    eng::System again(dir / "data", dir / "machine-id");
    EXPECT_EQ(again.device_unique_id(), first) << "an empty machine id falls back to the kept id";
    test::TempDir other;
    eng::System elsewhere(other / "data", other / "absent");
    EXPECT_NE(elsewhere.device_unique_id(), first);
}

TEST(System, DesktopFacts) {
    test::TempDir dir;
    eng::System system(dir.path());
    EXPECT_EQ(system.os_name(), "Linux");
    EXPECT_FALSE(system.device_model().empty());
    EXPECT_FALSE(eng::System::is_mobile_build());
    EXPECT_FALSE(system.has_touchscreen());
    // A desktop has no system keyboard: showing it is a no-op, hiding it too.
    system.show_screen_keyboard(eng::Rect2(10, 20, 300, 40), eng::KeyboardKind::Password);
    EXPECT_FALSE(system.screen_keyboard_shown());
    system.hide_screen_keyboard();
}
