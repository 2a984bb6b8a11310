# file 20584 of QVXAgent
ken counter cache handler token rollback schema token socket 69213
host debug config interval schema index counter client commit update queue index access 57340
update value buffer request thread socket queue channel config response query 85546
pool status agent index 44002
retry schema window handler audit batch access config patch status port service 37240
client port index audit config patch batch status 67342
request pool timeout error debug config cache host 7219
batch counter update status 26702
host audit socket agent counter update role index batch request rollback window 5043
value patch client timeout role interval handler 94422
interval stream pool role commit channel 65874
gauge update window session schema token retry gauge socket service 26608
audit token server rollback window patch trace user schema metric table audit server 73188
port response channel record token 78601
audit pool pool client thread rollback debug 38881
schema patch service window patch warning window window gauge gauge request handler socket 65897
record trace retry module agent server record retry handler 21406
warning socket agent retry 63789
counter module audit pool 338
level trace response pool agent level value trace timeout metric interval service table warning 95488
cache socket update trace interval buffer counter queue report retry queue response 25753
cache warning rollback query access 91365
trace value socket rollback window response port token buffer port error 93738
agent role module thread patch 82008
status response level pool index retry error gauge 95495
config thread response service module user port thread query timeout commit rollback update 14231
counter token report config role gauge value handler trace level 33278
debug buffer token thread token module config query module value batch status 42960
service report window queue request patch 9393
patch se