# The worker database: the object store of a component model with its values, flags, relations,
# defaults, unit table and method backups; the single-storage manager; HART units; the empty
# classes of the data-set and data-model extensions.
list(APPEND VAV_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hart_unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/si_stor_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_db.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_db_backups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_db_copies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_db_defaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_db_relations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker_db_values.cpp)
list(APPEND VAV_LINKS hartcomps_interfaces plat_dispatch)
