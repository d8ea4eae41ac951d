// Every text the command line prints, as a string: the setting line, the group
// listing, the exports, the hkl listing, the table listings and changes of basis.
#pragma once

#include <string>

#include "tolvex/change_of_basis.h"
#include "tolvex/codes.h"
#include "tolvex/export.h"
#include "tolvex/group.h"
#include "tolvex/result.h"
#include "tolvex/settings.h"

namespace tolvex {

// "14:b1  C2h^5  P21/c:b1 = P121/c1  -P 2ybc", as after "Space Group  ", no line end.
TOLVEX_API std::string format_setting(const Setting& setting);

struct ListingOptions {
  bool operations = false;  // the operations as triplets (-XYZ)
  bool verbose = false;     // each operation with its classification and matrix (-v)
};
// From "Point Group" to the end of the operation list.
TOLVEX_API Result<std::string> format_listing(const Group& group,
                                              const ListingOptions& options = ListingOptions{});

// The exports of -AllXYZ, -Maple, -Space, -Shelx and -Schakal.
TOLVEX_API Result<std::string> format_all_xyz(const Group& group);
TOLVEX_API Result<std::string> format_maple(const Group& group);
TOLVEX_API Result<std::string> format_space(const Group& group);
TOLVEX_API Result<std::string> format_shelx(const Group& group);
TOLVEX_API Result<std::string> format_schakal(const Group& group);

// The reflections with indices up to the limits (the command line's -hklList
// uses 4, 4, 4); verbose adds the absent ones.
struct HklListOptions {
  int max_h = 4, max_k = 4, max_l = 4;
  bool verbose = false;
};
TOLVEX_API Result<std::string> format_hkl_list(const Group& group,
                                               const HklListOptions& options = HklListOptions{});

// The pair as the command line prints it ("   CBMx = ...", "InvCBMx = ..."),
// as Maple matrices when maple is set.
TOLVEX_API Result<std::string> format_change_of_basis(const ChangeOfBasis& change,
                                                      bool maple = false);

// The -ListTable listing: number 0 gives the help text and the whole table,
// 1..230 the settings of that number (any other number none); the convention
// chooses the settings shown for monoclinic and rhombohedral groups.
struct TableListingOptions {
  int number = 0;
  Convention convention = Convention::none;
};
TOLVEX_API Result<std::string> format_table(
    const TableListingOptions& options = TableListingOptions{});
// The -CIF table.
TOLVEX_API Result<std::string> format_cif_table();

}  // namespace tolvex
