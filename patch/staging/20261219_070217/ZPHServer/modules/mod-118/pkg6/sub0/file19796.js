# file 19796 of ZPHServer
le 59525
error counter value buffer handler session field 44183
trace record debug socket service query value session gauge port server 81147
service role field warning status level window report buffer 31767
handler metric rollback user 42151
cache audit user po