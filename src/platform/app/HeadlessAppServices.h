#pragma once
// The application services of headless runs: quitting and the busy indicator are recorded,
// web addresses are checked and remembered but never opened (a refused one is logged).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/AppServices.h"

namespace rs {

class HeadlessAppServices : public AppServices {
 public:
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  bool openUrl(std::string_view url) override;
  void setBusyIndicator(bool shown) override { busy_ = shown; }
  bool busyIndicator() const override { return busy_; }
  bool headless() const override { return true; }

  // Where refusals are told.
  void setLog(std::function<void(std::string_view)> log) { log_ = std::move(log); }
  // Addresses that would have been opened, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  bool quit_ = false;
  bool busy_ = false;
  std::vector<std::string> opened_;
  std::function<void(std::string_view)> log_;
};

}  // namespace rs
