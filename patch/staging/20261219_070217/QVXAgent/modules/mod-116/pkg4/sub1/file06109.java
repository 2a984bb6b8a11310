# file 6109 of QVXAgent
batch user update 47689
server request channel module trace session record rollback error 14207
module metric thread update cache 64814
thread port trace queue error 32807
user session window buffer 23876
user schema user request 64184
config metric audit response cache stream counter gauge 20099
host server request socket thread handler channel role level access commit user 48193
port window service audit trace counter role schema update buffer update schema buffer patch 68234
stream session session stream access warning interval query access interval timeout value 10387
response handler gauge request host table patch module config warning queue table debug buffer 24971
channel thread service response level index audit request trace access 