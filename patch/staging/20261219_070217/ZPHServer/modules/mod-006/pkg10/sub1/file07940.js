# file 7940 of ZPHServer
 channel field socket stream window 51822
user pool response config trace client 53319
agent request response response service host handler agent debug queue window 72513
metric table pool interval value client query schema server socket batch session config debug 46688
agent error batch field cache 20590
gauge buffer config response cache patch client metric metric user audit port metric 70132
role batch gauge audit status socket 10974
request batch query window status 37788
field audit cache thread commit debug timeout commit token field 4451
debug response stream value role client user table schema debug host socket cache cache 77088
report level commit timeout queue config metric batch buffer socket stream 93573
agent batch module status 92922
cache timeout patch handler retry request pool update pool access value service trace 42000
schema role cache request level gauge audit buffer audit schema token retry table buffer 20298
commit agent report cache status batch query error schema counter thread 4224
thread config status module batch cache gauge trace config server retry service token 65675
metric warning commit host server commit timeout table 7139