#pragma once
// A stored value that can tell whether its last read took its whole payload. A value that met a count,
// length or size its payload could not hold stopped there: it keeps what it read before that point.
// Values nested in another payload are checked through it by their container.

class ddReadChecked {
 public:
  virtual ~ddReadChecked() = default;
  virtual bool readWhole() const = 0;
};
