#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/service_settings.h"

namespace velmorra {

class Fields;

/// What is supplied with a build: the record of resources/settings.json.
struct Settings {
  /// Together these decide the stored form: a build that changes one cannot read earlier saves.
  struct Protection {
    std::string namePassPhrase;
    std::string valuePassPhrase;
    /// 16 hexadecimal digits.
    std::string salt;

    bool operator==(const Protection&) const = default;
    void Describe(Fields& f);
  };

  struct Links {
    std::string privacyPolicy;
    std::string termsOfService;
    std::string storePage;
    std::string share;
    /// An address, not a link.
    std::string supportMail;
    /// The developer's pages on two social networks.
    std::string community;
    std::string news;
    /// The store's list of the publisher's games, and the one that the quit popup promotes.
    std::string moreGames;
    std::string promotedGame;
    /// Where the garden's two banners lead, and where both lead in Korean.
    std::array<std::string, 2> gardenBanners;
    std::string gardenBannerKorean;
    /// A social network's dialog for sharing, and the game's id there.
    std::string feedDialog;
    std::string socialAppId;

    void Describe(Fields& f);
  };

  struct Leaderboards {
    std::string score;
    std::string stage;
    std::string star;

    void Describe(Fields& f);
  };

  /// The ids of each series, in the order they are earned.
  struct Achievements {
    std::vector<std::string> stage;
    std::vector<std::string> star;
    std::vector<std::string> combo;
    std::vector<std::string> score;

    void Describe(Fields& f);
  };

  /// "host" or "host:port"; empty makes no request.
  std::string timeServer;
  std::vector<std::string> daytimeServers;
  /// Opens the developer panel.
  std::string accessCode;
  bool showFrameRate = false;
  /// Adds the moves that are left to the stage's label when bonus time begins.
  bool showLeftMove = false;
  Protection prefs;
  Links links;
  Leaderboards leaderboards;
  Achievements achievements;
  ServiceSettings services;

  void Describe(Fields& f);

  /// The shipped file. Throws `ContentError`.
  static Settings Shipped();
  /// Takes over the members that a JSON file holds. Throws `ContentError`.
  void Overlay(const std::string& file);

  /// The settings in force: the shipped ones until `Use` says otherwise.
  static const Settings& Current();
  static void Use(Settings settings);
};

}  // namespace velmorra
