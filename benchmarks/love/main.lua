-- The sprite benchmark's work in LÖVE: the backdrop and 600 blended 48-pixel coins, drawn as LÖVE draws them, for as
-- many frames as the engine's benchmark times. Prints the median frame in milliseconds, then quits.
--     love benchmarks/love build/release/assets [frames]

local kSprites, kSide, kWarmUp = 600, 48, 30

function love.run()
    local assets, frames = arg[2], tonumber(arg[3] or "600")
    local function picture(path)
        local file = assert(io.open(assets .. "/art/" .. path, "rb"))
        local bytes = file:read("*a")
        file:close()
        return love.graphics.newImage(love.filesystem.newFileData(bytes, path))
    end
    local backdrop, coin = picture("posters/lampora.half.png"), picture("kit/coin.png")
    backdrop:setFilter("linear", "linear")
    coin:setFilter("linear", "linear")
    local random, places = love.math.newRandomGenerator(1), {}
    for i = 1, kSprites do
        places[i] = {640 + random:random() * 1200 - 600 - kSide / 2, 360 - (random:random() * 660 - 330) - kSide / 2}
    end
    local backdropScale, coinScale = 1280 / backdrop:getWidth(), kSide / coin:getWidth()
    local times = {}
    for frame = 1, kWarmUp + frames do
        local start = love.timer.getTime()
        love.event.pump()
        love.graphics.clear(0, 0, 0)
        love.graphics.setBlendMode("replace")
        love.graphics.draw(backdrop, 0, 0, 0, backdropScale)
        love.graphics.setBlendMode("alpha")
        for i = 1, kSprites do love.graphics.draw(coin, places[i][1], places[i][2], 0, coinScale) end
        love.graphics.present()
        if frame > kWarmUp then times[#times + 1] = (love.timer.getTime() - start) * 1000 end
    end
    table.sort(times)
    print(string.format("love frame_ms_p50 %.3f", times[math.floor(#times / 2) + 1]))
    return function() return 0 end
end
