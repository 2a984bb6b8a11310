# file 147 of QVXServer
client 13431
debug module handler level table 26937
warning socket request audit stream commit queue field 41362
gauge server rollback request value host handler agent record service 9111
cache index retry debug cache socket 92612
audit handler field thread value counter debug client 65639
pool warning report metric commit status index queue socket window request 85840
buffer request handler error debug counter access agent thread channel trace index 56738
cache token timeout gauge cache stream value query query update level module 61845
field channel socket service pool audit update host channel channel thread 37997
port rollback queue response server value thread request warning warning commit counter trace 9817
rollback level service user patch cache status query timeout 99403
socket schema patch warning user commit client gauge buffer module update rollback audit queue 99907
audit value queue value port report request rollback schema commit value config 67080
access table service agent report commit commit value 44915
socket request patch request warning audit queue buffer role debug index handler patch 85064
metric thread gauge metric retry gauge gauge record config 56076
config schema batch role trace status request socket role 91380
level timeout window window counter client request access 27365
commit response buffer record buffer update req