#pragma once

#include <cstdint>
#include <string>

#include "engine/base/per_scene.h"

namespace velmorra {

/// What the core asks about the device. Every scene has it.
class DevicePort {
 public:
  virtual ~DevicePort() = default;
  virtual bool isOnline() = 0;
  /// "ko", "en", "zh_TW" and so on.
  virtual std::string GetLanguage() = 0;
  /// Three letters; empty when the device reports none.
  virtual std::string GetCountry_ISO_3166_1() = 0;
};

/// The banners, which start-up creates and layouts make room for.
class BannerPort {
 public:
  virtual ~BannerPort() = default;
  virtual void Init_Banner() = 0;
  /// The top banner's height in UI units.
  virtual float BannerHeight() = 0;
};

/// Where scores and achievements are reported.
class GameServicePort {
 public:
  virtual ~GameServicePort() = default;
  virtual bool IsSignedIn() = 0;
  virtual void ReportScore(const std::string& id, int64_t value) = 0;
  virtual void ReportProgress(const std::string& id, float percent) = 0;
  virtual void TestResetupPopups() = 0;
};

/// The board, on which a stage is started.
class MatchPort {
 public:
  virtual ~MatchPort() = default;
  virtual void StartGame(int stage) = 0;
};

/// The world map's list of stages.
class StageListPort {
 public:
  virtual ~StageListPort() = default;
  virtual void Init() = 0;
  virtual int GetHighestLevel() = 0;
  virtual int GetCurrentStage() = 0;
  virtual int GetLastStage() = 0;
  /// Counted from 0.
  virtual void SetNowPlayStage(int stage) = 0;
};

/// The local-clock timers of sales and missions.
class SaleTimerPort {
 public:
  virtual ~SaleTimerPort() = default;
  virtual bool SuperSaleDayChk() = 0;
  virtual void SuperSaleDaySetting() = 0;
  virtual bool MissionDayChk() = 0;
  virtual void MissionDaySetting() = 0;
  /// 0 is the super sale, 1 the mission.
  virtual void SetSaleTimer(int type) = 0;
  /// Raises `supersaletimechk`.
  virtual void RaiseSuperSale() = 0;
};

struct CorePorts {
  DevicePort* device = nullptr;
  BannerPort* banners = nullptr;
  GameServicePort* gameService = nullptr;
  MatchPort* match = nullptr;
  StageListPort* stageList = nullptr;
  SaleTimerPort* saleTimers = nullptr;
};

inline CorePorts& corePorts = PerScene<CorePorts>();

}  // namespace velmorra
