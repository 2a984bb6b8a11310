# file 22575 of QVXServer
81201
agent interval handler port session query record module timeout status 94119
window retry response interval commit patch 5590
audit stream window batch thread update commit host timeout cache 42832
update pool request counter timeout buffer server 85333
timeout trace interval module 43373
access access batch schema update request 13973
server counter client user 38072
request retry access port trace metric level error interval pool 13413
service audit counter index value host audit 73489
thread interval timeout buffer handler user value user error buffer window gauge client 12929
patch pool debug error response table server 80620
inde