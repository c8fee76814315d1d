# A real Wayland desktop: sway headless with XWayland, the real desktop
# portal and its back-ends.
tintora_add_e2e(e2e_sway_portal sway_portal.sh)
set_property(TEST e2e_sway_portal APPEND PROPERTY ENVIRONMENT "PORTAL_MODULE=$<TARGET_FILE:tintora_portal>")
