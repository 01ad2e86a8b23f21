-- The window of the sprite benchmark: 1280x720, not waiting for the display's refresh.
function love.conf(t)
    t.window.title = "LÖVE"
    t.window.width = 1280
    t.window.height = 720
    t.window.vsync = 0
    t.window.highdpi = false
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
