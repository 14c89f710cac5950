# The worker database: the object store of a component model with its values, flags, relations,
# defaults, unit table and method backups; the single-storage manager; HART units; the empty
# classes of the data-set and data-model extensions.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hart_unit.cpp)
list(APPEND VAV_LINKS hartcomps_interfaces)
