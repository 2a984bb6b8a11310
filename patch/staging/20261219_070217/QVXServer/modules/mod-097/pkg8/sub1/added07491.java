# file 7491 of QVXServer
lback buffer trace field response counter handler counter rollback 64319
debug value trace schema config request client value update cache cache request 68306
channel token debug value channel agent access warning value 52121
patch host session handler status debug stream request session field table counter table token 89732
agent query timeout commit retry error gauge interval record 15045
value query pool value response field 76569
access commit debug request audit stream status warning query agent config trace host patch 3208
status service buffer report channel table response host token server socket update level window 2163
cache timeout report session record response cache counter channel 84136
field pool config record user table stream client gauge warning status query token 68725
update response server field counter session handler batch batch gauge client 37469
port status