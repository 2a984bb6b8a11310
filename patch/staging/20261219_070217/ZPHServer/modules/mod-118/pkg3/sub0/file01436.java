# file 1436 of ZPHServer
etric retry patch timeout channel agent cache pool metric record debug status report 84578
stream table timeout buffer token interval commit handler host agent queue pool client 40427
queue update channel user host queue access 75470
query update cache field user metric config counter 73771
patch role socket value counter agent index rollback report handler user audit request 75937
retry host audit record socket commit handler buffer patch handler metric 95864
cache request server thread host interval window trace channel gauge service config timeout 46190
channel counter error timeout module port token session service stream level timeo