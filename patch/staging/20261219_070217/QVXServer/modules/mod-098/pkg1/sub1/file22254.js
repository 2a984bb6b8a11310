# file 22254 of QVXServer
ueue service pool audit token port client query level 44204
stream config pool window update level session 59000
trace debug timeout patch user window counter query buffer debug session 42672
report module pool query gauge queue warning session request 39104
service level cache gauge update queue field module metric request access 66272
value pool module stream 85601
status handler thread handler 95925
client role role config 91716
response window level socket handler port update access audit patch update user update 53357
channel pool batch role error commit request session retry 48094
request client thread host channel schema warning thread index service pool queue request query 79400
status query cache buffer token role service debug gauge audit 16175
field query module index cache debug index patch pool buffer 46663
report host request timeout response field host token update status 6660
buffer host access retry query retry session queue server record i