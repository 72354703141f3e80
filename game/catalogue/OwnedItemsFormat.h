#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/catalogue/EquipmentPassport.h"
#include "game/shell/profile/PlayerInfoSave.h"

/// One saved row of the owned items as read back.
struct EquipmentPassSer {
  std::int32_t equipmentType = 0;
  /// The item's id when the row was made; the loader trusts the id inside `eqSer`.
  std::string id;
  SceneNames scene = SceneNames::Level1;
  bool isPlayerOwn = false;
  EqPassSerializable eqSer;
};

/// A saved row that could not be read: its text, and why.
struct BadOwnedItemRow {
  std::string text;
  std::string why;
};

/// The saved text of the owned items: {"objects":[row...]}.
struct EquipPassStruct {
  std::vector<EquipmentPassSer> objects;
  /// The rows that could not be read; the others still load.
  std::vector<BadOwnedItemRow> badRows;

  /// Reads the saved text. An empty text is no rows; a text that is not this form fails.
  static Result<EquipPassStruct> Parse(std::string_view text);
};

/// Appends one row in the saved form: the row's members, then the item's state, each in
/// declaration order; floats in their shortest exact form.
void AppendOwnedItemRow(std::string& out, EquipmentType type, std::string_view id, SceneNames scene,
                        bool isPlayerOwn, const EqPassSerializable& s);
