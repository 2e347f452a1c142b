#pragma once

namespace display {

/// Scrolling along one axis. Offsets are doubles: a float can't count the pixels of a million rows.
struct ScrollAxis {
  /// How far the content may scroll, and how far past its ends it may be pulled.
  struct Limits {
    double range, give;
  };
  /// What an update asks of the content, and only as far as it needs: whether the offset lies within its range, as it
  /// nearly always does, and the limits only where it may not.
  class Content {
   public:
    /// Whether `offset` lies from 0 to the range. It may say no where it can't tell without measuring everything.
    virtual bool holds(double offset) const = 0;
    virtual Limits limits() const = 0;

   protected:
    ~Content() = default;
  };

  /// `distance` is finite.
  void drag(double distance, Limits limits);
  /// Learns the finger's speed from the distance dragged since it last learnt, over `seconds`: the speed it knew keeps
  /// half of its weight for each tick of them, the new one takes the rest. Seconds that are not above 0 or not finite,
  /// as of touches with one time or a clock that steps back, learn nothing yet: the distance waits for a later time.
  void learnSpeed(double seconds);
  /// While it is held it keeps still; after that it coasts and springs back. `seconds` that are not finite or are
  /// negative count as none. Gives whether it is at rest now: let go, still, and within the range, so that until the
  /// content or the offset changes, no update would move it.
  bool update(double seconds, bool isHeld, double friction, const Content& content);

  double offset = 0;
  double speed = 0;    ///< a second
  double dragged = 0;  ///< since the last update
};

}  // namespace display
