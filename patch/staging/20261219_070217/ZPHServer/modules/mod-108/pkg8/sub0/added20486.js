# file 20486 of ZPHServer
ueue commit status token level rollback warning cache window user audit 38393
index access interval timeout metric debug report update token audit buffer retry debug 95168
access field metric trace report queue module user window socket audit handler 20944
level server buffer client window debug 38914
stream record warning record client channel role debug timeout query table agent module audit 63315
record level error warning counter record host host user index server 22574
buffer metric trace user 87722
batch buffer agent server 57789
client gauge warning agent table gauge token config query port access warning token client 69413
server module handler counter field retry service module channel pool schema 83038
query channel metric role 65223
debug handler batch response host strea