#pragma once

#include "services/actor.h"

namespace fennel {

// The end of a mini-game: a veil over the game, and a panel with up to three stars, a home and a replay button.
class PanelGameOver : public Actor {
 public:
  enum class Section { Home, Replay };
  // The older edition is made of loose pictures, and its buttons slide in.
  enum class Edition { current, older };

  PanelGameOver(Group& parent, App& app, int stars, Edition edition = Edition::current);

  void show();

  Signal<Section> onButtonSelected;

 private:
  struct StarSlot {
    Ref<Image> star, glow;
    double tilt;
  };
  struct Piece;
  struct Design;

  static const Design& designOf(Edition edition);
  Ref<Image> addPiece(Group& group, const Piece& piece, Place place);
  Ref<Group> addStarRow(const Design& design);
  Ref<Group> addButtonRow(const Design& design);
  Script light(StarSlot slot, Time delay);
  Script revealButtons();
  Script slideButtonIn(Ref<Image> button, Time delay);

  const int stars_;
  const Edition edition_;
  Ref<Group> panel_;
  std::vector<StarSlot> slots_;
  Ref<Image> home_, replay_;
};

}  // namespace fennel
