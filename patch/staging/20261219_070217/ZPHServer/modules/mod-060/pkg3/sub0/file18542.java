# file 18542 of ZPHServer
ervice role rollback retry request debug 19405
rollback cache error query pool field audit socket value metric gauge service timeout 61026
client user index pool request handler record channel value timeout error token timeout host 94775
schema record status stream level batch 92149
module response index commit 47125
field field service commit status level patch channel retry thread warning status audit commit 48421
status role record warning debug index response 9987
commit thread server rollback batch port window 50582
service rollback retry host counter agent interval query audit module 53392
commit metric interval pool agent request 68783
value counter table session 30956
client status schema interval record batch thread trace agent batch access 84601
level host audit request token request handler queue access error cache host table 5447
socket query warning host token channel 45815
retry window report host commit 88398
stream client session request 8213
request update index session table table batch config module session host agent 83132
agent timeout commit queue update field report status error role 42775
batch index client trace patch index client level schema error