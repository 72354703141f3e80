# ccache and a faster linker shorten the edit-build loop; each is used only when it is installed, so
# a machine without them builds the same way, only slower.
if(NOT LD_FAST_TOOLS)
  return()
endif()

find_program(LD_CCACHE ccache)
if(LD_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${LD_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${LD_CCACHE})
endif()

include(CheckLinkerFlag)
find_program(LD_MOLD NAMES ld.mold mold)
find_program(LD_LLD NAMES ld.lld)
# The compiler must accept the flag too (an older GCC knows no -fuse-ld=mold).
if(LD_MOLD)
  check_linker_flag(CXX "-fuse-ld=mold" LD_MOLD_WORKS)
endif()
if(NOT LD_MOLD_WORKS AND LD_LLD)
  check_linker_flag(CXX "-fuse-ld=lld" LD_LLD_WORKS)
endif()
if(LD_MOLD_WORKS)
  add_link_options(-fuse-ld=mold)
elseif(LD_LLD_WORKS)
  add_link_options(-fuse-ld=lld)
endif()
