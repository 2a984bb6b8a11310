# file 6377 of ZPHServer
l warning audit token 13176
user module server interval 71222
field interval patch token field error stream field stream 91367
session interval user counter batch schema session table socket 75699
level access value cache level 77469
index handler gauge trace buffer request update stream field config role port report 43136
buffer gauge handler config trace channel 33878
cache error stream index warning interval metric port level level trace access 2804
trace update patch commit handler report token debug commit user counter role 30298
channel access access thread response host retry token gauge handler level counter level schema 5607
counter status schema record status agent stream index 64563
window warning service status interval audit commit config handler 8275
window service patch batch field trace batch 27535
agent port counter status metric 74602
field socket client window counter session audit client gauge update pool trace timeout 72963
schema update retry service trace handler request debug commit port 56185
value agent warning response 71430
warning report thread agent agent schema module timeout commit config 37838
handler batch index agent error 53410
module patch value status server stream host record port status window table 28762
role server debug window index warning response 1609
module agent query audit module trace index update trace index pool stream response 50742
cache window handler value window handler config agent value 21349
user request warning interval access record record port audit record update 47936
report socket server client gauge index 4756
agent port socket user trace status stream pool channel handler warning queue service host 44081
client handler status timeout access socket 37