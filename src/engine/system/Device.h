#pragma once

#include <string>
#include <vector>

#include "engine/base/Services.h"

namespace engine {

/// What the machine is made of. A number that cannot be found out is 0.
struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorFrequencyMhz = 0;
    int systemMemoryMb = 0;
    /// As a POSIX locale: "de", "pt_BR", "zh_TW.UTF-8".
    std::string systemLanguage;

    // Whoever opens the window fills these in.
    std::string graphicsDeviceName;
    int graphicsMemoryMb = 0;
    /// 35 stands for OpenGL ES 3.0.
    int graphicsShaderLevel = 35;
    int screenWidth = 0;
    int screenHeight = 0;
};

/// The machine that the game runs on. The program provides it as a service.
class Device {
public:
    static Device& Current() { return Services::Get<Device>(); }

    virtual ~Device() = default;

    /// Whether there is a network through which the server could be reached.
    virtual bool IsReachable() const = 0;
    /// Hands the address to the system's browser, mail program or store; false when there was none to take it.
    virtual bool OpenAddress(const std::string& address) = 0;

    DeviceFacts facts;
};

/// This computer.
class DesktopDevice final : public Device {
public:
    /// A server on this computer can be reached without any network.
    explicit DesktopDevice(bool serverIsLocal);

    bool IsReachable() const override;
    bool OpenAddress(const std::string& address) override;

private:
    bool needsNetwork;
};

/// A device that is the same everywhere: a strong English phone, which only notes the addresses it is to open.
class ScriptedDevice final : public Device {
public:
    ScriptedDevice();

    bool IsReachable() const override { return reachable; }
    bool OpenAddress(const std::string& address) override {
        if (hasBrowser) openedAddresses.push_back(address);
        return hasBrowser;
    }

    bool reachable = true;
    /// Whether a program would take the addresses.
    bool hasBrowser = true;
    std::vector<std::string> openedAddresses;
};

}  // namespace engine
