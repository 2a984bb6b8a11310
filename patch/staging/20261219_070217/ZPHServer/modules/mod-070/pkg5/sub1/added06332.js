# file 6332 of ZPHServer
ream schema retry cache port channel socket 63925
report patch agent host agent 16966
warning record session timeout value counter window agent window level 37545
table rollback agent error server request stream query port handler request handler config 15311
record trace pool module 35459
port window user queue status user field batch timeout update retry record 98447
cache pool report query patch 28994
server role agent report commit retry agent gauge table 67610
host gauge batch stream update level agent record queue token metric config index trace 28408
host report buffer level session user socket debug query window token module role request 67391
gauge config counter interval 67042
cache queue config role debug schema 14154
warning access schema cache agent 13828
table session client interval session timeout client metric batch cache 33030
gauge batch role debug interval window 4802
server interval counter session record table request report 94638
config window table commit client buffer table queue debug 2614
server socket status agent module 90379
retry field role query session response stream access error token user 90495
rollback response service agent port patch user config 75554
response port gauge commit audit response thread service level counter level role service 62207
update buffer timeout field access audit pool port commit 2497
status queue access patch retry access role 160
table thread channel schema channel retry report counter stream batch debug 39522
report rec