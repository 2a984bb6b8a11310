# file 16077 of QVXServer
g 73584
audit cache cache stream value request debug access module debug timeout metric 49297
module queue pool stream config trace socket rollback service 58274
level request commit audit host channel field 49170
audit rollback field query report trace response server field role token report agent warning 74802
batch schema token value config update service pool 48816
value window gauge counter handler window pool 43945
config queue interval cache value handler gauge access value pool commit level rollback error 80821
service agent pool patch host port warning 66293
counter handler agent client trace 12892
patch request token field gauge audit warning 20453
response handler table interval channel schema metric table audit agent queue gauge 35199
report counter debug commit config patch table record service response 41102
module table agent user debug channel host buffer batch audit report 78528
level batch channel handler server rollback pool 1200
commit handler session pool interval warning server access field query pool buffer update table 68766
access commit timeout request table patch host agent host service channel level 13173
error stream gauge index handler cache audit channel thread update 66406
server agent schema record service 37358
commit token level access token response index agent batch metric 6970
report channel gauge agent response status record config 98765
gauge index retry retry patch metric token report record index debug thread host 63390
stream server client thread error pool handler buffer query status agent pool batch thread 25148
warning handler request trace 18633
response token client access token table window port queue channel retry 35965
server port session channel server 20536
debug interval field channel host response metric 97022
metric level queue metric value host session role rollback timeout warning interval retry 90184
debug session thread report access port window 94358
channel gauge port error warning commit access agent update audit audit field 8653
patch field cache timeout met