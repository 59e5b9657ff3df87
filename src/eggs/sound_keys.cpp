/*
 * Lists the sounds of the egg games as pairs of a key, by which the code plays a sound, and a
 * file. The small helpers build and filter lists, and in() adds the folder last, so the lists hold
 * bare file names until then. A key passed to play() or playOneOf() has to match its entry here
 * exactly, whereas a file can be renamed without touching the callers.
 */
#include "eggs/sound_keys.h"

namespace fennel {
namespace {

SoundKeys in(const std::string& folder, SoundKeys keys) {
  // The folder is a plain prefix and the keys stay as they are. With "type4/egg4-", the key "open"
  // gets the file "Assets/Sounds/type4/egg4-open.mp3".
  for (SoundKey& entry : keys) entry.file = "Assets/Sounds/" + folder + entry.file;
  return keys;
}

SoundKeys namedAsTheirFiles(std::initializer_list<std::string> names) {
  SoundKeys keys;
  for (const std::string& name : names) keys.push_back({name, name + ".mp3"});
  return keys;
}

// The first take has no number in its file name: "popPlastic1" is pop-plastic.mp3, while
// "popPlastic2" is pop-plastic-2.mp3.
SoundKeys threeTakes(const std::string& stem, const std::string& file) {
  return {{stem + "1", file + ".mp3"}, {stem + "2", file + "-2.mp3"}, {stem + "3", file + "-3.mp3"}};
}

SoundKeys without(SoundKeys keys, std::initializer_list<std::string_view> unwanted) {
  // Only whole keys match, and an unwanted key that is not in the list is passed over silently.
  std::erase_if(keys, [&](const SoundKey& entry) { return std::ranges::count(unwanted, entry.key) > 0; });
  return keys;
}

}  // namespace

SoundKeys eggGameSounds() {
  const SoundKeys shell = numberedSounds("unwrap", "unwrap", 4) + numberedSounds("cb", "chocolate", 2) +
                          numberedSounds("eggShow", "egg-show-", 2) + threeTakes("scaleup", "scaleup") +
                          threeTakes("popPlastic", "pop-plastic") + threeTakes("stars", "stars");
  const SoundKeys toy{{"toyInPlace", "toy-in-place.mp3"},
                      {"toySwing", "toy-swing.mp3"},
                      {"toySwingBounce", "toy-swing-bounce.mp3"},
                      {"toySwingShake", "toy-swing-shake.mp3"},
                      {"toySwingSpin", "toy-swing-spin.mp3"}};
  const SoundKeys deliveries =
      SoundKeys{{"blowUp", "blowingUp.mp3"}} +
      namedAsTheirFiles({"leaving", "pipe-pick", "pipe-show", "pipe-to-place", "balloon-egg-show", "balloon-swing",
                         "chicken-elements-fade", "chicken-hit", "chicken-pock", "chicken-show", "rabbit-egg-down",
                         "rabbit-end", "rabbit-show", "chest-egg-show", "chest-jump", "chest-jump-low", "chest-show",
                         "train-chuff", "train-egg"});
  const SoundKeys party =
      namedAsTheirFiles({"balloon-anim-up1", "balloon-anim-up2", "pop"}) + SoundKeys{{"aplause", "aplauz-2sec.mp3"}};
  // An empty folder leaves the party files directly in Assets/Sounds/.
  return in("eggs/", shell + toy + namedAsTheirFiles({"toys-show-all", "eat"})) + in("miniGames/", deliveries) +
         in("", party);
}

SoundKeys machineSounds() {
  // Capitals differ between these names, as in Game3-Egg-suck1 and Game3-egg-suck2, and count
  // wherever the file system tells case apart.
  const SoundKeys singles{{"eggs-shake1", "Eggs-shake1.mp3"},
                          {"game3-eggs-shake2", "Game3-Eggs-shake2.mp3"},
                          {"eggs-suck1", "Game3-Egg-suck1.mp3"},
                          {"eggs-suck2", "Game3-egg-suck2.mp3"},
                          {"eggs-suck3", "Game3-egg-suck3.mp3"}};
  return in("gumball/", singles + numberedSounds("egg-selected-fall", "Egg-selected-fall", 5) +
                            numberedSounds("egg-fall", "Eggs-fall", 2) +
                            numberedSounds("machine-shake", "Machine-shake", 2));
}

SoundKeys openerSounds() {
  return in("", namedAsTheirFiles({"show", "brake"}) + numberedSounds("firstseen", "firstseen", 3)) +
         in("faces/", numberedSounds("face-", "face-", 12)) +
         in("type4/egg4-",
            namedAsTheirFiles({"open", "moveleftright-1", "moveleftright-2", "moveupdown-1", "moveupdown-2", "popup-1",
                               "popup-2", "shakeleftright-1", "shakeleftright-2"}));
}

SoundKeys prizeGameSounds() {
  // Filters finished lists, so a sound added to one of them is prepared here too unless its key is
  // excluded.
  return without(eggGameSounds(), {"chicken-elements-fade", "chest-egg-show"}) +
         in("miniGames/", namedAsTheirFiles({"chest-open"})) +
         without(machineSounds(), {"egg-fall1", "egg-fall2", "eggs-suck1", "eggs-suck2", "eggs-suck3"}) +
         openerSounds();
}

}  // namespace fennel
