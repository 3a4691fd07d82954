/*
 * Lays out a small file tree in the scratch folder and has SystemInfo read it as the root of a
 * machine, so a desktop and a small board can be described exactly on any host. Two more tests ask
 * for less: an empty tree must still give usable answers, and the real machine is held only to
 * loose bounds.
 */
#include "platform/sdk/system_info.h"

#include <gmock/gmock.h>

#include "platform/storage/scratch.h"

namespace vx {
namespace {

class SystemInfoTest : public ScratchTest {
protected:
    /// Lays out a machine's files under the scratch folder, as they would be under "/".
    void lay(std::initializer_list<std::pair<const char*, std::string_view>> files) {
        // Names must be relative: joining an absolute path would drop the folder and aim at the
        // real system.
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((folder / name).parent_path());
            write(folder / name, text);
        }
    }
};

constexpr std::string_view desktopProcessors =
    "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n\n"
    "processor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n\n";

TEST_F(SystemInfoTest, ADesktopDescribesItselfThroughItsFirmware) {
    lay({{"proc/meminfo", "MemTotal:       16318412 kB\nMemFree:         9104560 kB\n"},
         {"proc/cpuinfo", desktopProcessors},
         {"sys/class/dmi/id/sys_vendor", "LENOVO\n"},
         {"sys/class/dmi/id/product_name", "20HRCTO1WW\n"},
         {"etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"},
         {"proc/sys/kernel/ostype", "Linux\n"},
         {"proc/sys/kernel/osrelease", "6.1.0-18-amd64\n"}});
    const SystemInfo info(folder);
    // 16318412 kB divided by 1024 is 15935.9, so the result is cut off, not rounded.
    EXPECT_EQ(info.memoryMb, 15935);
    EXPECT_EQ(info.processorCount, 2);
    EXPECT_EQ(info.processorName, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    EXPECT_EQ(info.deviceModel, "LENOVO 20HRCTO1WW");
    EXPECT_EQ(info.operatingSystem, "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64");
    EXPECT_EQ(info.graphicsName, "") << "known only once drawing has begun";
}

TEST_F(SystemInfoTest, ABoardWithoutFirmwareTablesNamesItselfInTheDeviceTree) {
    // Here the processors have no model name, the firmware tables hold only filler text, and
    // os-release exists only under usr/lib, in single quotes. The Hardware line, the device tree
    // and that second location must fill the gaps. The device tree text is 30 characters and a
    // zero byte, hence the explicit length of 31, and the zero must not end up in the model.
    lay({{"proc/meminfo", "MemTotal:        3884096 kB\n"},
         {"proc/cpuinfo",
          "processor\t: 0\nBogoMIPS\t: 108.00\nCPU part\t: 0xd08\n\nprocessor\t: 1\nBogoMIPS\t: 108.00\n\n"
          "processor\t: 2\n\nprocessor\t: 3\n\nHardware\t: BCM2835\nModel\t\t: Raspberry Pi 4 Model B Rev 1.4\n"},
         {"sys/class/dmi/id/sys_vendor", "To Be Filled By O.E.M.\n"},
         {"sys/class/dmi/id/product_name", "To Be Filled By O.E.M.\n"},
         {"proc/device-tree/model", std::string_view("Raspberry Pi 4 Model B Rev 1.4\0", 31)},
         {"usr/lib/os-release", "PRETTY_NAME='Raspbian GNU/Linux 11 (bullseye)'\n"},
         {"proc/sys/kernel/ostype", "Linux\n"},
         {"proc/sys/kernel/osrelease", "6.1.21-v8+\n"}});
    const SystemInfo info(folder);
    EXPECT_EQ(info.memoryMb, 3793);
    // Counts the processor lines, including the two blocks that hold nothing else.
    EXPECT_EQ(info.processorCount, 4);
    EXPECT_EQ(info.processorName, "BCM2835");
    EXPECT_EQ(info.deviceModel, "Raspberry Pi 4 Model B Rev 1.4");
    EXPECT_EQ(info.operatingSystem, "Raspbian GNU/Linux 11 (bullseye), Linux 6.1.21-v8+");
}

TEST_F(SystemInfoTest, AMachineThatSaysNothingIsStillDescribed) {
    const SystemInfo info(folder);
    EXPECT_GE(info.processorCount, 1);
    EXPECT_FALSE(info.processorName.empty());
    // Only the start is fixed; what follows the bracket is left open.
    EXPECT_THAT(info.deviceModel, testing::StartsWith("Linux computer ("));
    EXPECT_FALSE(info.operatingSystem.empty());
}

TEST(SystemInfo, ThisMachineIsDescribed) {
    const SystemInfo info;
    EXPECT_GT(info.memoryMb, 256);
    EXPECT_GE(info.processorCount, 1);
    EXPECT_FALSE(info.processorName.empty());
    EXPECT_FALSE(info.deviceModel.empty());
    EXPECT_THAT(info.operatingSystem, testing::HasSubstr("Linux"));
}

}  // namespace
}  // namespace vx
