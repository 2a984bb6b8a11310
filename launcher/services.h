// Stopping and starting the product's services around an update, each
// step reported as one message. Nothing here aborts: a service that is not
// installed is skipped with a notice, any other failure is reported and
// the next service is handled.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/send_log.h"

namespace qvx::launcher {

// The product's services in stopping order.
inline constexpr std::array<std::string_view, 5> stopServiceOrderWindows = {"QVXAgent5", "QVXServer5", "ZPHServer",
                                                                          "Tarvio", "nats-server"};

// stopServiceOrderWindows as a list.
std::vector<std::string> getStopServiceOrder();

// True when the command's output holds one of the texts by which the
// service commands say that a service is not installed.
bool isServiceNotFound(std::string_view output);

// Stops the services in list order ("[i/n] 正在停止服務: …" and the outcome
// of each).
void stopServices(const std::vector<std::string>& services, const SendLog& sendLog);

// Starts the services in reverse list order, counting from 1 for the last.
void startServices(const std::vector<std::string>& services, const SendLog& sendLog);

}  // namespace qvx::launcher
