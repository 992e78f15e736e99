#pragma once

#include "core/data/stage.h"
#include "playtest/driver.h"

// Playing a stage, for the commands and subcommands that do. All of these throw `Failure`.

namespace velmorra::playtest {

/// Whether a stage is on screen.
bool IsInStage();

/// From anywhere after `boot`: starts a stage, closes its goal popup and settles.
void StartStage(Driver& driver, int number);
/// The same for a definition, which gets no tutorial, relief or record.
void StartStage(Driver& driver, Stage stage);
/// The same for a definition in the place of a stage of the map, whose tutorial, relief and record it gets.
void StartStage(Driver& driver, int number, Stage stage);
/// Presses Play on the goal popup, and settles.
void CloseGoalPopup(Driver& driver);

/// Fails for a board that has handed the turn to the player with something wrong on it.
void RequireSoundBoard(Driver& driver);

/// Runs until the game waits for the player: the board is at rest or has ended in a popup, and the popups
/// have stopped changing.
void Settle(Driver& driver);

/// The middle of a cell, in screen points.
Vec2 CellPoint(Point cell);
void SwapCells(Driver& driver, Point from, Point to);
/// A drag as quick as a flick.
void Swipe(Driver& driver, Vec2 start, Vec2 end);

}  // namespace velmorra::playtest
