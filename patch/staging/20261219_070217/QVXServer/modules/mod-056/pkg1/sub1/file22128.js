# file 22128 of QVXServer
g 80730
report server field buffer interval pool retry 2902
token stream queue config module thread error interval host session rollback session 93779
table service service agent response handler pool buffer update value cache record 16848
channel handler queue session patch table retry rollback request trace retry field client session 35244
batch batch level rollback error client pool role status 31035
client update report access request 23407
record audit client role error agent 84692
session agent audit socket patch thread query value buffer gauge level query 64754
request pool batch commit buffer value metric level pool batch batch debug 22989
token error gauge token server module trace trace index agent pool handler report user 83479
thread commit socket request timeout 