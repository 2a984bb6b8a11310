# file 8166 of QVXServer
erval request response index 55534
host module retry session config socket batch timeout server patch status commit port debug 49899
pool retry update window field queue host thread thread 59786
rollback user agent pool index client socket value commit user server commit 77468
timeout trace update update value commit interval module record handler 21796
error trace retry request rollback schema request batch client user debug client trace 50255
server rollback server metric access pool port schema config batch 12656
config port report thread 83716
patch pool debug debug schema batch cache batch audit request port access token 75730
trace queue buffer table level request trace access counter 3322
retry buffer trace socket gauge warning token server 38693
socket report buffer value access server agent host rollback 29904
request server service gauge client buffer status 45684
agent batch user handler field req